#pragma once

class CBoSestavyTovarna;
class CDBSestavy;

// Registers the printed health-insurer reports (the list of insured employees and the overview
// of premium payment of the older layout, the premium overview from 2009, the collective notice
// of changes) and the attachment to a claim for a sickness-insurance benefit over the report
// data service.
void RegisterSestavyZdrPoj(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
