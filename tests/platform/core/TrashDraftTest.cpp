#include "platform/core/TrashDraft.h"

#include <gtest/gtest.h>

#include <string>

namespace tidewell::platform {
namespace {

// The emptier leaves out of the Trash's size exactly what this names, so a
// near miss must stay Trash content.
TEST(TrashDraft, NamesOnlyDrafts) {
  const std::string fresh = newTrashDraftName();
  EXPECT_TRUE(isTrashDraftName(fresh)) << fresh;
  EXPECT_NE(newTrashDraftName(), fresh);
  struct Case {
    const char* name;
    bool draft;
  };
  const Case cases[] = {
      {".6F1C2D3E-0A4B-4C5D-8E9F-A0B1C2D3E4F5.writing", true},
      {".6f1c2d3e-0a4b-4c5d-8e9f-a0b1c2d3e4f5.writing", true},
      {"6F1C2D3E-0A4B-4C5D-8E9F-A0B1C2D3E4F5.writing", false},
      {".6F1C2D3E-0A4B-4C5D-8E9F-A0B1C2D3E4F5.writing.trashinfo", false},
      {".6F1C2D3E-0A4B-4C5D-8E9F-A0B1C2D3E4F5.trashinfo", false},
      {".6F1C2D3E-0A4B-4C5D-8E9F-A0B1C2D3E4F.writing", false},
      {".6F1C2D3E-0A4B-4C5D-8E9F-A0B1C2D3E4FG.writing", false},
      {".6F1C2D3E00A4B-4C5D-8E9F-A0B1C2D3E4F5.writing", false},
      {".notes-from-the-team-meeting-may-2024.writing", false},  // a draft's length
      {".writing", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isTrashDraftName(c.name), c.draft) << c.name;
}

}  // namespace
}  // namespace tidewell::platform
