#pragma once

class CBoSestavyTovarna;
class CDBSestavy;

// Registers the printed pay slips (CBoSestVyplatniListky), the payout lists (CBoSestVyplListina)
// and the receipt list of pay slips (CBoSestVyplListSez) over the report data service.
void RegisterSestavyVyplatnic(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
