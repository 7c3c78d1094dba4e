# Sourced by the Clock benchmarks that drive Clock as a user does, after
# clock_session.sh and with a window manager running (Alt+F4 closes a window):
#
#   face_menu_at TITLE                 # where the face of that title is pressed (sets face_centre)
#   open_from_menu KEY TIMES TITLE     # the face's menu, KEY pressed TIMES, Return; waits for TITLE
#   close_window TITLE                 # Alt+F4 on that window; waits until it is gone
#
# Menu items from the bottom or top of the face's menu, as the benchmarks use them:
clock_utilities=("Down 7 秒表" "Down 8 万年历" "Down 9 世界时间" "Up 6 课程表" "Up 5 点播机" "Up 2 关于 朗屿时钟")

face_menu_at() {
  local face X Y WIDTH HEIGHT SCREEN
  face=$(window_id "$1")
  eval "$(xdotool getwindowgeometry --shell "$face")"
  face_centre=($((X + WIDTH / 2)) $((Y + HEIGHT / 2)))
}

open_from_menu() {
  xdotool mousemove "${face_centre[0]}" "${face_centre[1]}" click 3
  sleep 0.5
  xdotool mousemove 1200 780
  for ((i = 0; i < $2; i++)); do xdotool key "$1"; done
  xdotool key Return
  wait_window "$3"
  sleep 1
}

close_window() {
  # On a busy desktop the window manager may take the keys before the window
  # has the focus: the keys are sent again until the window has gone.
  local id
  for _ in 1 2 3; do
    id=$(window_id "$1")
    [[ -z $id ]] && return 0
    xdotool windowactivate --sync "$id" key alt+F4 2>/dev/null || true
    for _ in $(seq 50); do
      [[ -z $(window_id "$1") ]] && return 0
      sleep 0.1
    done
  done
  wait_window "$1" gone
}
