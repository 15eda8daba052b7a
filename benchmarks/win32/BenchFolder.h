#ifndef BENCHMARKS_WIN32_BENCHFOLDER_H
#define BENCHMARKS_WIN32_BENCHFOLDER_H

#include <string>

namespace bench {

// A folder of the benchmark program's own under the temporary folder, made
// on first use; the files named through it are deleted with it at exit.
// Never deletes anything else.
class BenchFolder {
 public:
  static BenchFolder& get();
  // The path of |name| inside the folder, to be deleted at exit.
  std::wstring file(const std::wstring& name);
  // A file of |bytes| bytes named |name| (made once). The bytes vary with
  // their position in each MiB, so that a copy which drops or moves a block
  // of a reader differs.
  std::wstring fileOfSize(const std::wstring& name, long long bytes);

 private:
  BenchFolder();
  static void removeAtExit();
};

// The bytes of the file at |path|; empty when it cannot be read.
std::string fileBytes(const std::wstring& path);

}  // namespace bench

#endif  // BENCHMARKS_WIN32_BENCHFOLDER_H
