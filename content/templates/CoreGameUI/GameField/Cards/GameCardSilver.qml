import Plumtide.Kit

BingoCard { color: Theme.silver }
