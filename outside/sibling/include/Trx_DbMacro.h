// Trx_DbMacro.h - the drawing object of a connection macro.
#pragma once

#include <memory>
#include <vector>

#include <acadstrc.h>
#include <dbid.h>

#include "MacroData.h"
#include "Trx_Macro.h"
#include "Trx_ProfPlacement.h"
#include "Trx_String.h"

/// The database object that holds a macro, its base profiles and the dialog
/// data built from it. Like a drawing object it is open for reading or
/// writing; the assertions record a violation (see drawingAssertFailures)
/// instead of stopping the host. A macro of a loaded drawing is open for write.
class Trx_DbMacro {
public:
    enum OpenMode { kNotOpen, kForRead, kForWrite };

    explicit Trx_DbMacro(const Trx_String& name);
    Trx_DbMacro(const Trx_DbMacro&) = delete;
    Trx_DbMacro& operator=(const Trx_DbMacro&) = delete;

    const Trx_String& name() const { return m_name; }
    AcDbObjectId objectId() const { return m_id; }
    void setObjectId(const AcDbObjectId& id) { m_id = id; }

    Trx_Macro* getMacro() { return &m_macro; }
    const Trx_Macro* getMacro() const { return &m_macro; }

    OpenMode openMode() const { return m_openMode; }
    void setOpenMode(OpenMode mode) { m_openMode = mode; }
    void assertReadEnabled() const;
    void assertWriteEnabled() const;

    int baseProfCount() const { return static_cast<int>(m_baseProfs.size()); }
    /// Base profile i (from 0); 3 outside the list.
    Acad::ErrorStatus getBaseProf(int i, Trx_ProfPlacement*& prof);
    Trx_ProfPlacement& addBaseProf();

    /// The dialog data of the macro, one tab per module group (built by the
    /// drawing reader).
    MacroData* macroData() { return &m_data; }

private:
    Trx_String m_name;
    AcDbObjectId m_id;
    Trx_Macro m_macro;
    std::vector<std::unique_ptr<Trx_ProfPlacement>> m_baseProfs;
    MacroData m_data;
    OpenMode m_openMode = kForWrite;
};
