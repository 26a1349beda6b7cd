#pragma once

class CBoSestavyTovarna;
class CDBSestavy;

// Registers the printed forms and lists for the social security office (the premium overview,
// the notice of start or end of employment and the premium discount lists) over the report data
// service.
void RegisterSestavyCssz(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
