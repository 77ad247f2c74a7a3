#pragma once

#include <filesystem>

namespace fk::server {

// The PEM files with which the server proves itself as 127.0.0.1 or localhost.
struct Certificates {
  std::filesystem::path authority;  // what a client trusts
  std::filesystem::path certificate;
  std::filesystem::path privateKey;

  // Those in the folder, made first if they are not there yet.
  static Certificates LoadOrCreate(const std::filesystem::path& folder);
};

}  // namespace fk::server
