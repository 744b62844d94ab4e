#pragma once
// Adding pages to the open worksheet. The caller has set the new page's PaperStyle and
// RulingClass (and, for the A3 page, its DocumentType).
namespace worksheet {

// Adds a new portrait page after the last one and makes it current; the caller redraws.
void AddPortraitPage();

// Adds a new landscape page after the last one, makes it current and draws it.
void AddLandscapePage();

// Adds a new blank DIN A3 landscape page after the last one, makes it current and draws it.
void AddA3LandscapePage();

} // namespace worksheet
