#pragma once

class CBoZdrojeTovarna;

// Registers the sources of the pay slips, the receipt list of pay slips, the payout list and
// the advances list under their data codes (8, 26, 12, 25 and 16).
void RegisterZdrojeVyplatnic(CBoZdrojeTovarna& tovarna);
