// The interfaces' meta-objects live in this library.
#include "platform/AudioPlayer.h"
