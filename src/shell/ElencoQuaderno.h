#pragma once

#include "quaderno/FileQuaderno.h"

// The kinds as the notebook writes and reads them, from the list of kinds.
const TipiQuaderno& TipiDellElenco();
