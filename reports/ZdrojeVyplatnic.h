#pragma once

class CBoZdrojeTovarna;

// Registers the sources of the pay slips, the receipt list of pay slips, the payout list and
// the advances list and the payments (the deductions overview and the payment orders) under
// their data codes (8, 26, 12, 25, 16 and 7), and the annual payroll sheet (14).
void RegisterZdrojeVyplatnic(CBoZdrojeTovarna& tovarna);
