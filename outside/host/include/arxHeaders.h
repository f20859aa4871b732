// arxHeaders.h - every header of the host stand-in at once.
#pragma once

#include "acadstrc.h"
#include "acarray.h"
#include "aced.h"
#include "acutads.h"
#include "dbid.h"
#include "dbtrans.h"
#include "rxdefs.h"
#include "rxregsvc.h"
