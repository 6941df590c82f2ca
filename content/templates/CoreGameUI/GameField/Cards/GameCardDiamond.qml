import Plumtide.Kit

BingoCard { color: Theme.diamond; sparkles: true }
