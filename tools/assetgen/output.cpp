// Writing raw files below the data folder.
#include <fstream>
#include <stdexcept>

#include "assetgen.h"

namespace assetgen {

void Output::WriteBytes(const std::string& relative, const std::string& bytes) const {
  const std::string path = Path(relative);
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), std::streamsize(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
