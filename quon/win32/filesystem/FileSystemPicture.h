#ifndef QUON_WIN32_FILESYSTEM_FILESYSTEMPICTURE_H
#define QUON_WIN32_FILESYSTEM_FILESYSTEMPICTURE_H

namespace quon {
namespace win32 {

// The operating-system file system's own 16 x 16 picture, top row first,
// four bytes a pixel: red, green, blue, alpha.
constexpr int kFileSystemPictureSide = 16;
constexpr int kFileSystemPictureBytes = kFileSystemPictureSide * kFileSystemPictureSide * 4;
extern const unsigned char kFileSystemPicture[kFileSystemPictureBytes];

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILESYSTEM_FILESYSTEMPICTURE_H
