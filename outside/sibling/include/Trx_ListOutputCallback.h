// Trx_ListOutputCallback.h - the receiver that the sibling's bill generator feeds.
#pragma once

#include <acadstrc.h>

#include "Trx_StringArray.h"

/// What a bill generator calls while it walks a bill: start of feed, one
/// call per row and per subtotal line, page breaks and separators, end of
/// feed. Every operation of this base does nothing and succeeds, so a
/// receiver overrides only what it writes. The virtual slots stand in this
/// order, which receivers built elsewhere rely on: deleting destructor,
/// onStartFeed, onEndFeed, onNewPage, onAddRow, onAddSubTotals, onAddSeperation.
class Trx_ListOutputCallback {
public:
    Trx_ListOutputCallback() = default;
    Trx_ListOutputCallback(const Trx_ListOutputCallback&) = default;
    Trx_ListOutputCallback& operator=(const Trx_ListOutputCallback&) = default;
    virtual ~Trx_ListOutputCallback();

    virtual Acad::ErrorStatus onStartFeed();
    virtual Acad::ErrorStatus onEndFeed();
    virtual Acad::ErrorStatus onNewPage();
    /// One row of the bill, a text per column.
    virtual void onAddRow(const Trx_StringArray& row);
    /// A subtotal line: its texts per column, a second list, a flag and a
    /// number whose meaning belongs to the generator.
    virtual void onAddSubTotals(const Trx_StringArray& texts, const Trx_StringArray& second, bool flag, int number);
    virtual Acad::ErrorStatus onAddSeperation(int kind);
};
