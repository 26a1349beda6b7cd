#pragma once

#include <QtGlobal>

class CAoPracPomerS;

// The date errors no relation may be stored with: a start that is no date (15050), an end
// before the start (15052); 0 otherwise. The engine checks them when a relation is added or
// changed and again when the employee is saved.
qint32 CheckDatumyPomeru(const CAoPracPomerS& pomer);
