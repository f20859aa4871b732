// Trx_ListOutputCallback.cpp - the bill feed's receiver that writes nothing.
#include "Trx_ListOutputCallback.h"

// Receives the events of a bill feed and does nothing with them. Rows and subtotals are dropped,
// and each event that returns a status answers eOk, so none of them reports a failure to the feed.
Trx_ListOutputCallback::~Trx_ListOutputCallback() = default;

Acad::ErrorStatus Trx_ListOutputCallback::onStartFeed()
{
    return Acad::eOk;
}

Acad::ErrorStatus Trx_ListOutputCallback::onEndFeed()
{
    return Acad::eOk;
}

Acad::ErrorStatus Trx_ListOutputCallback::onNewPage()
{
    return Acad::eOk;
}

void Trx_ListOutputCallback::onAddRow(const Trx_StringArray&)
{
}

void Trx_ListOutputCallback::onAddSubTotals(const Trx_StringArray&, const Trx_StringArray&, bool, int)
{
}

Acad::ErrorStatus Trx_ListOutputCallback::onAddSeperation(int)
{
    return Acad::eOk;
}
