import Plumtide.Kit

BingoCard { color: Theme.gold; sparkles: true }
