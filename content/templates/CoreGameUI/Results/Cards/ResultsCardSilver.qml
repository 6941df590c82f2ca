import Plumtide.Kit

ResultsCard { color: Theme.silver }
