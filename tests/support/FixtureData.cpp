// The scratch working directory of the program's tests.
#include "FixtureData.h"

#include <filesystem>
#include <system_error>

#include "OrdinaryFace.h"

ScratchWorkDir::ScratchWorkDir(bool withOutput) {
  std::error_code ec;
  previous_ = std::filesystem::current_path(ec).string();
  if (dir_.Path().empty() || !WriteOrdinaryDataFiles(dir_.Path())) return;
  if (withOutput) std::filesystem::create_directory(dir_.Path() / "Output", ec);
  std::filesystem::current_path(dir_.Path(), ec);
  ok_ = !ec;
}

// Runs before the folder itself is removed (members go after the destructor's body).
ScratchWorkDir::~ScratchWorkDir() {
  std::error_code ec;
  if (!previous_.empty()) std::filesystem::current_path(previous_, ec);
}
