import Plumtide.Kit

ResultsCard { color: Theme.gold }
