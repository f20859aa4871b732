// DlgInfoData.cpp - the sibling's report window, recorded by the stand-in
#include "DlgInfoData.h"

namespace {

std::vector<DlgInfoData>& shown()
{
    static auto* list = new std::vector<DlgInfoData>;
    return *list;
}

}  // namespace

void ExportStartDlgInfo(DlgInfoData& data)
{
    shown().push_back(data);
}

namespace trx::sibling {

const std::vector<DlgInfoData>& infoDialogsShown()
{
    return shown();
}

void clearInfoDialogsShown()
{
    shown().clear();
}

}  // namespace trx::sibling
