import "../CommonUI/RateUs" as Game

Game.FeedbackPopUp {}
