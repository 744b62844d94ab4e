#pragma once
// The pictures the start gallery offers from the program folder's "Beispiele/" folder: the
// blank-sheet templates and the example worksheets. Each picture has its worksheet beside
// it, a distribution copy named like the picture with the extension ".smv".
#include <array>
#include <string_view>

namespace worksheet {

inline constexpr std::string_view kExamplesFolderName = "Beispiele";

struct TemplatePicture {
  std::string_view File;  // the picture in "Beispiele/"
  std::string_view Title; // the tool tip's title
  std::string_view Text;  // the tool tip's text
};

// The templates in the order the gallery shows them.
inline constexpr std::array<TemplatePicture, 10> kTemplatePictures{{
    {"Vorlage_Rechenblatt.png", "Rechenblatt", "Doppelklick auf das Bild erstellt ein neues Rechenblatt"},
    {"3SA-Hoch.png", "Zeichenblatt/3 SA",
     "Doppelklick auf das Bild erstellt ein neues Zeichenblatt/3 SA im Hochformat"},
    {"3SA-quer.png", "Zeichenblatt/3 SA",
     "Doppelklick auf das Bild erstellt ein neues Zeichenblatt/3 SA im Querformat"},
    {"Vorlage_Zeichenblatt.png", "Zeichenblatt/leer",
     "Doppelklick auf das Bild erstellt ein neues Zeichenblatt/leer"},
    {"Millimeterpapier.png", "Zeichenblatt/Millimeterpapier",
     "Doppelklick auf das Bild erstellt ein neues Zeichenblatt/Millimeterpapier"},
    {"Dimetrie.png", "Zeichenblatt/Dimetrie",
     "Doppelklick auf das Bild erstellt ein neues Zeichenblatt/Dimetrie"},
    {"Isometrie.png", "Zeichenblatt/Isometrie",
     "Doppelklick auf das Bild erstellt ein neues Zeichenblatt/Isometrie"},
    {"Kabinettprojektion.png", "Zeichenblatt/Kabinettprojektion",
     "Doppelklick auf das Bild erstellt ein neues Zeichenblatt/Kabinettprojektion"},
    {"Planemetrie.png", "Zeichenblatt/Planemetrie",
     "Doppelklick auf das Bild erstellt ein neues Zeichenblatt/Planemetrie"},
    {"Vorlage_Skript.png", "Skript", "Doppelklick auf das Bild erstellt ein neues Skript"},
}};

// The examples in the order the gallery shows them.
inline constexpr std::array<std::string_view, 6> kExamplePictures{
    "Zentralperspektive.png", "Strecke in Teile teilenDEMO.png",
    "Gaupenwand.png",         "Talwiesen-Detailzeichnungen.png",
    "Lenart-3SA.png",         "Lenart-Einzelteilliste.png",
};
inline constexpr std::string_view kExampleToolTipTitle = "Arbeitsblatt/Beispiel";

} // namespace worksheet
