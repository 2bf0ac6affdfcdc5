#include "StreamingPlayer.h"
