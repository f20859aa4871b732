// DlgProfCutsData.h - the sibling's access to the cuts of a profile in the drawing.
#pragma once

#include <string>
#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// The cuts of one profile of the drawing, with their previews. The object
/// works on the drawing at once, so a copy acts on the same cuts. Every call
/// is recorded (see profCutsCalls), also one with an index outside the list,
/// which changes nothing.
///
/// Profiles and their cuts are kept by the stand-in's drawing
/// (setProfileCuts); another profile is picked by a question of kind "pick"
/// about "profile", answered with the profile's name.
class DlgProfCutsData {
public:
    Trx_String profile;

    /// The descriptions of the profile's cuts, in order.
    void getCutDescs(Trx_StringArray& descs) const;
    /// Shows cut i's preview in the drawing.
    void drawCutPreview(int i);
    void removeCutPreview(int i);
    /// Removes every preview of the profile's cuts.
    void removeAllCutPreviews();
    /// Removes cut i from the profile (and its preview).
    void removeCut(int i);
    /// The user picks another profile; true when this object now holds it.
    bool selectOtherProf();
};

namespace trx::sibling {

/// Gives a profile of the drawing its cuts (replacing those it had).
void setProfileCuts(const std::string& profile, const std::vector<std::string>& cuts);
std::vector<std::string> profileCuts(const std::string& profile);
/// The previews shown in the drawing, as "<profile>:<cut>", in the order drawn.
std::vector<std::string> cutPreviewsShown();
/// The calls made, as "<operation> <index>" or "<operation>".
const std::vector<std::string>& profCutsCalls();
/// Forgets profiles, previews and calls.
void clearProfileCuts();

}  // namespace trx::sibling
