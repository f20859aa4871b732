// Trx_SpreadMenuInterim.cpp - stands in for the context menu until the popup menu class exists.
#include "spreadsheet/Trx_Spread.h"

#include "Trx_Texts.h"

Trx_String askHeaderName(bool)
{
    return Trx_String(dialString(171));
}

void Trx_Spread::setContextMenu(const AcArray<int>& kinds)
{
    menuKinds_ = kinds;
}

void Trx_Spread::deleteContextMenu() {}

void Trx_Spread::clearContextMenu()
{
    menuKinds_.removeAll();
}

void Trx_Spread::OnRButtonDown(UINT flags, CPoint point)
{
    TSpread::OnRButtonDown(flags, point);
}
