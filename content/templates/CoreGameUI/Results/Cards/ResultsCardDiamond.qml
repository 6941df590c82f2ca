import Plumtide.Kit

ResultsCard { color: Theme.diamond }
