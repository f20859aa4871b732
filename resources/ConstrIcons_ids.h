// ConstrIcons_ids.h - icons of the constraints editor's buttons.
#pragma once

#define IDI_CONSTR_REMOVE 206  // remove a module, delete a constraint or a row
#define IDI_CONSTR_ADD 212     // add a module or a row
#define IDI_CONSTR_SELECT 217  // select another macro
#define IDI_CONSTR_ZOOM 234    // zoom to the macro
