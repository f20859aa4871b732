// dbtrans.h - a transaction on the drawing.
#pragma once

/// The drawing's transaction handed through to the sibling's data calls.
/// The stand-in's drawing needs no state here.
class AcTransaction {
public:
    virtual ~AcTransaction() = default;
};
