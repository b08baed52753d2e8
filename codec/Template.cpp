#include "codec/Template.h"

#include "codec/BmpReader.h"

namespace chipshift {

void Template::loadInto(Image& image) const { readBmp(image, path_); }

}  // namespace chipshift
