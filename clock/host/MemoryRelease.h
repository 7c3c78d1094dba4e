#pragma once
// Gives memory that the program no longer uses back to the system. Clock runs
// all day; the panel, a message box or a utility window that was open for a
// minute should not leave behind it the heap it used, the pictures drawn for
// it, or the pages of the font files its text was drawn from.

class QObject;

namespace langyu::clock {

// Once the events queued now have run (windows closed a moment ago are then
// deleted), and once more a little later (caches let go of what they held on
// their own timers), gives back what it can.
void releaseFreedMemorySoon(QObject* context);

// Gives back at once: the cached pictures (styles and icons draw them again
// when needed), the free parts of the heap, and the font file pages read so
// far (clean copies of the files, which come back from the system's file
// cache when text is drawn again).
void releaseFreedMemory();

}  // namespace langyu::clock
