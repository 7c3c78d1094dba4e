// The interface's meta-object lives in this library.
#include "platform/AudioPlayer.h"
