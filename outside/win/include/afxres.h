// Ids the resource scripts and the module share with the framework.
#pragma once
#include <windows.h>
