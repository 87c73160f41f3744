#pragma once

// The reader moved beside the other engine-wide helpers; this name stays for existing callers.
#include "rules/BoundedFileReader.h"
