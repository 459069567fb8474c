#pragma once

class CQuestBook;
class CTask;

/// Opens a dialog that offers the next task of the chain, if the submitted task has one that the player may take.
void OfferFollowUp(CQuestBook& book, const CTask& submitted);
