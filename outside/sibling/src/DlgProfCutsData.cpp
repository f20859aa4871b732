// DlgProfCutsData.cpp - the sibling's access to the cuts of a profile in the drawing.
#include "DlgProfCutsData.h"

#include <trx_win_user.h>

#include <algorithm>
#include <map>

namespace {

// Keeps the cuts of each profile, the previews now shown and a log of operations in one shared
// in-memory state. The DlgProfCutsData methods act on the member profile, which selectOtherProf
// can change, and the functions in trx::sibling fill, inspect and reset the state. A preview is
// identified by the text profile:cut, so equal cut texts within one profile share a preview.
struct ProfileCutsState {
    std::map<std::string, std::vector<std::string>> cuts;
    std::vector<std::string> previews;
    std::vector<std::string> calls;
};

ProfileCutsState& state()
{
    static auto* s = new ProfileCutsState;
    return *s;
}

void record(const char* operation, int index)
{
    state().calls.push_back(std::string(operation) + " " + std::to_string(index));
}

// The cut at i of the profile, or null outside its list.
const std::string* cutAt(const Trx_String& profile, int i)
{
    // Indexing the map adds an empty list for an unknown profile. The returned pointer refers into
    // the list and is valid only until that list changes.
    auto& cuts = state().cuts[profile.str()];
    return i >= 0 && i < static_cast<int>(cuts.size()) ? &cuts[static_cast<size_t>(i)] : nullptr;
}

void erasePreview(const std::string& preview)
{
    auto& previews = state().previews;
    previews.erase(std::remove(previews.begin(), previews.end(), preview), previews.end());
}

}  // namespace

void DlgProfCutsData::getCutDescs(Trx_StringArray& descs) const
{
    descs.setLogicalLength(0);
    for (const std::string& cut : state().cuts[profile.str()])
        descs.append(cut);
}

void DlgProfCutsData::drawCutPreview(int i)
{
    // Logged before the index is checked, so calls with an index outside the list appear in the
    // log too.
    record("drawCutPreview", i);
    if (const std::string* cut = cutAt(profile, i)) {
        std::string preview = profile.str() + ":" + *cut;
        // Erasing first keeps a preview from being listed twice; drawing it again moves it to the
        // end.
        erasePreview(preview);
        state().previews.push_back(preview);
    }
}

void DlgProfCutsData::removeCutPreview(int i)
{
    record("removeCutPreview", i);
    if (const std::string* cut = cutAt(profile, i))
        erasePreview(profile.str() + ":" + *cut);
}

void DlgProfCutsData::removeAllCutPreviews()
{
    state().calls.emplace_back("removeAllCutPreviews");
    for (const std::string& cut : state().cuts[profile.str()])
        erasePreview(profile.str() + ":" + cut);
}

void DlgProfCutsData::removeCut(int i)
{
    record("removeCut", i);
    const std::string* cut = cutAt(profile, i);
    if (cut == nullptr)
        return;
    // Must come before the erase below, because cut points at the very element that is removed.
    erasePreview(profile.str() + ":" + *cut);
    auto& cuts = state().cuts[profile.str()];
    cuts.erase(cuts.begin() + i);
}

bool DlgProfCutsData::selectOtherProf()
{
    state().calls.emplace_back("selectOtherProf");
    std::string answer;
    // Cancelling or an empty answer leaves the current profile selected.
    if (!trxwin::askUser("pick", "profile", answer) || answer.empty())
        return false;
    profile = answer;
    return true;
}

namespace trx::sibling {

void setProfileCuts(const std::string& profile, const std::vector<std::string>& cuts)
{
    state().cuts[profile] = cuts;
}

std::vector<std::string> profileCuts(const std::string& profile)
{
    return state().cuts[profile];
}

std::vector<std::string> cutPreviewsShown()
{
    return state().previews;
}

const std::vector<std::string>& profCutsCalls()
{
    return state().calls;
}

void clearProfileCuts()
{
    state() = ProfileCutsState{};
}

}  // namespace trx::sibling
