#pragma once
// The wrong way: the lower folder reaches up into one it does not link.
#include "topo/topo.hpp"
