import "../CommonUI/RateUs" as Game

Game.RateUsPopUp {}
