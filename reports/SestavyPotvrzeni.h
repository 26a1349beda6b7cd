#pragma once

class CBoSestavyTovarna;
class CDBSestavy;

// Registers the printed certificates for employees and authorities over the report data
// service.
void RegisterSestavyPotvrzeni(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
