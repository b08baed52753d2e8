#pragma once

namespace chipshift {

// The project's version ("1.0.0"), as --version and the credits show it.
const char* projectVersion();

}  // namespace chipshift
