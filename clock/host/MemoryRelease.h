#pragma once
// Gives memory that the program has freed back to the system. Clock runs all
// day; the panel or a message box that was open for a minute should not leave
// the heap it used behind it.

class QObject;

namespace langyu::clock {

// Once the events queued now have run (windows closed a moment ago are then
// deleted), and once more a little later (caches let go of what they held on
// their own timers), hands the free parts of the heap back to the system.
void releaseFreedMemorySoon(QObject* context);

// Hands the free parts of the heap back to the system at once.
void releaseFreedMemory();

}  // namespace langyu::clock
