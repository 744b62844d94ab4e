#include "shell/menu_pictures.h"

#include "runtime/core/numbered.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "shell/program_folder.h"

#include <map>

namespace shell {

namespace {

constexpr int kNoPicture = 0;

// The picture number and the identity of the picture stored under it: a number freed
// and taken again by another picture is not mistaken for the kept one.
struct KeptPicture {
  int Number;
  qint64 Identity;
};

std::map<QString, KeptPicture> &KeptPictures() {
  static std::map<QString, KeptPicture> pictures;
  return pictures;
}

qint64 IdentityOf(int picture) {
  const QImage *image = runtime::GetImageHandle(picture);
  return image != nullptr ? image->cacheKey() : 0;
}

} // namespace

int KeptMenuPicture(const QString &relativePath) {
  const QString path = ProgramFile(relativePath);
  auto &kept = KeptPictures();
  if (const auto found = kept.find(path); found != kept.end()) {
    if (runtime::IsImageValid(found->second.Number) &&
        IdentityOf(found->second.Number) == found->second.Identity) {
      return found->second.Number;
    }
    kept.erase(found);
  }
  const int picture = runtime::LoadImageFile(runtime::kAnyNumber, path);
  if (picture <= kNoPicture) {
    return kNoPicture;
  }
  kept.emplace(path, KeptPicture{picture, IdentityOf(picture)});
  return picture;
}

} // namespace shell
