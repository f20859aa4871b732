// Trx_DbMacro.cpp - the macro's drawing object.
#include "Trx_DbMacro.h"

#include "Drawing.h"

// Represents a macro in the drawing with its name, open mode and base profiles. The access checks
// only record a failure and let the caller go on.
Trx_DbMacro::Trx_DbMacro(const Trx_String& name) : m_name(name)
{
}

void Trx_DbMacro::assertReadEnabled() const
{
    if (m_openMode == kNotOpen)
        recordDrawingAssertFailure("read " + m_name.str());
}

void Trx_DbMacro::assertWriteEnabled() const
{
    // Being open for reading is not enough here.
    if (m_openMode != kForWrite)
        recordDrawingAssertFailure("write " + m_name.str());
}

Acad::ErrorStatus Trx_DbMacro::getBaseProf(int i, Trx_ProfPlacement*& prof)
{
    if (i < 0 || i >= baseProfCount()) {
        prof = nullptr;
        return Acad::eNotApplicable;
    }
    prof = m_baseProfs[static_cast<size_t>(i)].get();
    return Acad::eOk;
}

Trx_ProfPlacement& Trx_DbMacro::addBaseProf()
{
    // Each placement is allocated separately, so references handed out earlier survive the
    // vector's growth.
    m_baseProfs.push_back(std::make_unique<Trx_ProfPlacement>());
    return *m_baseProfs.back();
}
