#pragma once

// Lets the recalculation page of the firm run the document's recomputations of all employees:
// the page asks whichever document is open when its button runs.
void RegisterFirPrepocty();
