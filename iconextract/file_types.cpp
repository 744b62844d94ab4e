/*
 * Builds the table from file-name extension to MIME type and icon names. The data folders are
 * visited in order of importance, and each one feeds the same MimeDatabase, either from the
 * compiled text files or from the package XML. Conflicts are settled at the moment of insertion,
 * so the result depends on that reading order. Claims and icon names are joined only after the
 * last folder is read, which lets a type's icon come from another folder than its extension. A
 * file that cannot be opened counts as empty.
 */
#include "iconextract/file_types.h"

#include "runtime/core/paths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <map>

namespace iconextract {

namespace {

// Stands in for a weight that is absent or not a number, so such a glob beats one of weight 40 and
// loses to one of weight 60 from the same folder.
constexpr int kDefaultGlobWeight = 50;
const QString kExtensionGlobPrefix = QStringLiteral("*.");
const QString kGlobSpecialCharacters = QStringLiteral("*?[]");
const QString kGenericIconSuffix = QStringLiteral("-x-generic");

struct GlobClaim {
  QString MimeType;
  // Index of the folder in the caller's list: 0 is the most important one.
  int FolderRank = 0;
  int Weight = kDefaultGlobWeight;
};

// Everything read from all data folders, before the entries are put together.
struct MimeDatabase {
  std::map<QString, GlobClaim> Claims; // by extension, so the result comes out sorted
  QHash<QString, QString> Icons;
  QHash<QString, QString> GenericIcons;

  void AddGlob(const QString &mimeType, const QString &pattern, int weight, int folderRank);
  // The caller picks the table, Icons or GenericIcons, so both follow the same rule.
  void AddIcon(QHash<QString, QString> &names, const QString &mimeType, const QString &iconName);
};

// ".ext" for a pattern "*.ext" with a plain extension; empty for every other pattern.
QString ExtensionOfPattern(const QString &pattern) {
  // A bare "*." is refused as well, since only the dot would be left of it.
  if (!pattern.startsWith(kExtensionGlobPrefix) || pattern.size() == kExtensionGlobPrefix.size()) {
    return {};
  }
  // Starts one character before the end of the prefix to keep the dot: "*.tar.gz" gives ".tar.gz".
  const QString extension = pattern.mid(kExtensionGlobPrefix.size() - 1);
  // A wildcard further on makes the pattern more than one extension: "*.[ch]" leaves ".[ch]" and
  // is refused for its bracket.
  for (const QChar c : kGlobSpecialCharacters) {
    if (extension.contains(c)) {
      return {};
    }
  }
  return extension;
}

void MimeDatabase::AddGlob(const QString &mimeType, const QString &pattern, int weight, int folderRank) {
  const QString extension = ExtensionOfPattern(pattern);
  if (extension.isEmpty() || mimeType.isEmpty()) {
    return;
  }
  const auto found = Claims.find(extension);
  if (found == Claims.end()) {
    Claims.emplace(extension, GlobClaim{mimeType, folderRank, weight});
  } else if (found->second.FolderRank == folderRank && weight > found->second.Weight) {
    // Reached only by a heavier glob of the same folder. If rank 0 claimed the extension with
    // weight 50, a rank 1 claim of weight 80 is ignored, while a rank 0 claim of weight 60 takes
    // over; an equal weight changes nothing.
    found->second = GlobClaim{mimeType, folderRank, weight};
  }
}

// Folders are read most important first, so the first name given for a type stays.
void MimeDatabase::AddIcon(QHash<QString, QString> &names, const QString &mimeType, const QString &iconName) {
  if (!mimeType.isEmpty() && !iconName.isEmpty() && !names.contains(mimeType)) {
    names.insert(mimeType, iconName);
  }
}

// A missing file and a file of nothing but comments both give an empty list, so callers need no
// check of their own.
QStringList ReadLines(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  QStringList lines;
  while (!file.atEnd()) {
    // readLine keeps the line end; trimming removes it along with a carriage return, which would
    // otherwise stick to the last field.
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (!line.isEmpty() && !line.startsWith(u'#')) {
      lines.append(line);
    }
  }
  return lines;
}

// "weight:type:pattern[:flags...]" per line.
void ReadCompiledGlobs(const QString &path, int folderRank, MimeDatabase &database) {
  constexpr int kWeightField = 0;
  constexpr int kTypeField = 1;
  constexpr int kPatternField = 2;
  for (const QString &line : ReadLines(path)) {
    const QStringList fields = line.split(u':');
    // Three fields are the minimum: "50:text/plain" has two and is skipped. Fields after the
    // pattern are ignored.
    if (fields.size() <= kPatternField) {
      continue;
    }
    bool numeric = false;
    const int weight = fields[kWeightField].toInt(&numeric);
    database.AddGlob(fields[kTypeField], fields[kPatternField], numeric ? weight : kDefaultGlobWeight,
                     folderRank);
  }
}

// "type:icon-name" per line.
void ReadCompiledIcons(const QString &path, QHash<QString, QString> &names, MimeDatabase &database) {
  for (const QString &line : ReadLines(path)) {
    const qsizetype colon = line.indexOf(u':');
    // Greater than 0, not just found: a line that starts with the colon names no type.
    if (colon > 0) {
      database.AddIcon(names, line.left(colon), line.mid(colon + 1));
    }
  }
}

void ReadPackageFile(const QString &path, int folderRank, MimeDatabase &database) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return;
  }
  QXmlStreamReader xml(&file);
  // Outlives the loop pass on purpose: glob and icon elements carry no type of their own and
  // belong to the last mime-type element opened before them.
  QString mimeType;
  // atEnd also turns true on a parse error, so a malformed file still contributes what was read
  // before the error.
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    const auto attributes = xml.attributes();
    const QStringView element = xml.name();
    if (element == u"mime-type") {
      mimeType = attributes.value(QLatin1StringView("type")).toString();
    } else if (element == u"glob") {
      bool numeric = false;
      const int weight = attributes.value(QLatin1StringView("weight")).toInt(&numeric);
      database.AddGlob(mimeType, attributes.value(QLatin1StringView("pattern")).toString(),
                       numeric ? weight : kDefaultGlobWeight, folderRank);
    } else if (element == u"icon") {
      database.AddIcon(database.Icons, mimeType, attributes.value(QLatin1StringView("name")).toString());
    } else if (element == u"generic-icon") {
      database.AddIcon(database.GenericIcons, mimeType,
                       attributes.value(QLatin1StringView("name")).toString());
    }
  }
}

void ReadDataFolder(const QString &folder, int folderRank, MimeDatabase &database) {
  const QString mimeFolder = runtime::JoinPath(folder, QStringLiteral("mime"));
  const QString compiledGlobs = runtime::JoinPath(mimeFolder, QStringLiteral("globs2"));
  // globs2 alone decides which form is read. Its neighbours may be absent; the types then take
  // names from later folders or the defaults.
  if (QFile::exists(compiledGlobs)) {
    ReadCompiledGlobs(compiledGlobs, folderRank, database);
    ReadCompiledIcons(runtime::JoinPath(mimeFolder, QStringLiteral("icons")), database.Icons, database);
    ReadCompiledIcons(runtime::JoinPath(mimeFolder, QStringLiteral("generic-icons")), database.GenericIcons,
                      database);
    return;
  }
  const QDir packages(runtime::JoinPath(mimeFolder, QStringLiteral("packages")));
  // Sorting by name fixes the reading order, and with it which type wins when two packages claim
  // an extension with equal weight.
  for (const QString &name : packages.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
    ReadPackageFile(packages.filePath(name), folderRank, database);
  }
}

QString DefaultIconName(const QString &mimeType) {
  // replace works in place, so it needs a copy of the const argument.
  QString name = mimeType;
  return name.replace(u'/', u'-');
}

QString DefaultGenericIconName(const QString &mimeType) {
  return mimeType.section(u'/', 0, 0) + kGenericIconSuffix;
}

} // namespace

QStringList XdgDataFolders() {
  QString home = qEnvironmentVariable("XDG_DATA_HOME");
  if (home.isEmpty()) {
    home = runtime::JoinPath(QDir::homePath(), QStringLiteral(".local/share"));
  }
  QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
  if (dirs.isEmpty()) {
    dirs = QStringLiteral("/usr/local/share/:/usr/share/");
  }
  // The home folder goes first and so gets rank 0 in ReadFileTypes.
  QStringList folders{QDir::cleanPath(home)};
  for (const QString &dir : dirs.split(u':', Qt::SkipEmptyParts)) {
    // Cleaning drops the trailing slash, so "/usr/share/" and "/usr/share" compare equal and the
    // folder is read once, at its most important position.
    const QString folder = QDir::cleanPath(dir);
    if (!folders.contains(folder)) {
      folders.append(folder);
    }
  }
  return folders;
}

QList<FileType> ReadFileTypes(const QStringList &dataFolders) {
  MimeDatabase database;
  for (int rank = 0; rank < dataFolders.size(); ++rank) {
    ReadDataFolder(dataFolders[rank], rank, database);
  }
  QList<FileType> types;
  types.reserve(static_cast<qsizetype>(database.Claims.size()));
  // The map orders by character code, so ".Z" comes before ".a".
  for (const auto &[extension, claim] : database.Claims) {
    types.append({extension, claim.MimeType,
                  database.Icons.value(claim.MimeType, DefaultIconName(claim.MimeType)),
                  database.GenericIcons.value(claim.MimeType, DefaultGenericIconName(claim.MimeType))});
  }
  return types;
}

} // namespace iconextract
