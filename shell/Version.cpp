/*
 * Returns the version text that the build supplies as CHIPSHIFT_VERSION.
 */
#include "shell/Version.h"

namespace chipshift {

const char* projectVersion() { return CHIPSHIFT_VERSION; }

}  // namespace chipshift
