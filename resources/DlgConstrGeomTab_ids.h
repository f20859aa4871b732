// DlgConstrGeomTab_ids.h - ids of the geometry page of the constraints editor.
#pragma once

#define IDD_CONSTR_GEOM 8135
#define IDC_CGEOM_GRID 1196
