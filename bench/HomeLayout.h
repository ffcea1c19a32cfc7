#pragma once
// The regions of the home fixture (HomeFixture.h), each laid out into the
// one plan by a function of its own, and what they share: the home's place
// below the fixture root, information lists and preferences as
// applications write them, and the file extensions of each kind of tree.
// Every region draws from the plan's one seeded generator, so the order
// generateHomeFixture calls them in is part of the fixture.

#include <string>
#include <string_view>
#include <vector>

#include "bench/FixturePlan.h"

namespace tidewell::bench::layout {

using Sizes = FileSizes;
using Extensions = std::vector<std::string_view>;

inline const Extensions js = {".js", ".js", ".js", ".d.ts", ".js.map", ".json", ".md", ".cjs", ".mjs"};
inline const Extensions py = {".py", ".py", ".py", ".pyi", ".so", ".txt", ".json"};
inline const Extensions rs = {".rs", ".rs", ".rs", ".toml", ".md"};
inline const Extensions swift = {".swift", ".swift", ".h", ".m", ".plist", ".strings", ".xib"};
inline const Extensions kotlin = {".kt", ".kt", ".java", ".xml", ".png", ".json"};
inline const Extensions dart = {".dart", ".dart", ".yaml", ".json"};
inline const Extensions go = {".go", ".go", ".go", ".mod", ".md"};
inline const Extensions documents = {".pdf",  ".docx", ".xlsx",    ".txt", ".md",
                                     ".pptx", ".key",  ".numbers", ".csv", ".rtf"};
inline const Extensions images = {".jpg", ".jpg", ".heic", ".png", ".mov"};
inline const Extensions resources = {".png", ".nib", ".strings", ".icns", ".car", ".plist", ".js", ".css"};
inline const Extensions binaries = {".o", ".rlib", ".rmeta", ".d", ".a", ".dylib"};
inline const Extensions configs = {".json", ".toml", ".yaml", ".conf", ".ini", ""};

// The home, relative to the fixture root.
std::string home(std::string_view relative);
std::string infoPlist(std::string_view identifier, std::string_view name, std::string_view version);
// A preferences file as applications write them.
std::string preferences(std::string_view identifier);

// ~/Library/Caches (LibraryCachesLayout.cpp).
void caches(FixturePlan& p);
// The rest of ~/Library: its folders, Application Support, the containers
// and the developer tools' folders (LibraryLayout.cpp).
void library(FixturePlan& p);
void applicationSupport(FixturePlan& p);
void containers(FixturePlan& p);
void developerLibrary(FixturePlan& p);
// The hidden folders of the home and the Trash (DotFoldersLayout.cpp).
void dotFolders(FixturePlan& p);
void trash(FixturePlan& p);
// Projects, and the AI tools' model folders, one of them a project
// checkout (ProjectsLayout.cpp).
void projects(FixturePlan& p);
void aiModels(FixturePlan& p);
// Documents, Downloads, Desktop, Pictures and the other personal folders
// (PersonalLayout.cpp).
void personal(FixturePlan& p);
// Application bundles, in the system's and the user's folders
// (ApplicationsLayout.cpp).
void applications(FixturePlan& p);

}  // namespace tidewell::bench::layout
