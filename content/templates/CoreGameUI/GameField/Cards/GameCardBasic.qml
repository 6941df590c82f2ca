import Plumtide.Kit

BingoCard { color: Theme.action }
