// The interfaces' meta-objects live in this library.
#include "platform/audio/AudioPlayer.h"
