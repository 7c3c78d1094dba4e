#pragma once
// Knowing when the X server has copied a frame out of the shared-memory
// image, without a round trip of its own per frame. Right after the frame's
// picture, a message to ourselves goes to the server (an event sent to a
// private window of this connection); the server handles requests in order,
// so by the time the message comes back the picture has been copied. Before
// the next frame draws into the image, waitUntilShown() takes that message:
// by then it has long arrived, so nothing sleeps, and the server, which reads
// the message together with the picture, is not woken a second time per frame
// to answer a separate request (XSync), as it was.
//
// The message must be taken before anything else reads the connection's
// events: call waitUntilShown() before each XSaverScreen::takeEvents().

struct _XDisplay;

namespace langyu::frostfall {

class FrameSync {
 public:
  explicit FrameSync(_XDisplay* display);
  ~FrameSync();
  FrameSync(const FrameSync&) = delete;
  FrameSync& operator=(const FrameSync&) = delete;

  // After a picture has been sent: asks the server to tell when it is copied.
  void sent();
  // Waits until the server has copied everything sent before the last
  // sent(); returns at once when nothing is outstanding. Other events stay
  // queued.
  void waitUntilShown();

 private:
  _XDisplay* display_;
  unsigned long window_ = 0;
  unsigned long messageType_ = 0;
  int outstanding_ = 0;
};

}  // namespace langyu::frostfall
